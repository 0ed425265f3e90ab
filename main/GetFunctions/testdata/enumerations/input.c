#define LIMIT 9
#define D1 D2
#define D2 D3
#define D3 D4
#define D4 D5
#define D5 D6
#define D6 D7
#define D7 D8
#define D8 D9
#define D9 D10
#define D10 D11
#define D11 42
#define D12 D13
#define D13 D14
#define D14 D15
#define D15 D16
#define D16 D17
#define D17 D18
#define D18 D19
#define D19 D20
#define D20 D21
#define D21 D22
#define D22 99

enum Mode { A, B = 5, C, D = LIMIT };

enum Chain { TEN = D12, ELEVEN = D2, NEXT };

enum Empty { };

enum { FIRST, SECOND = 0x10, THIRD = 0X10, FOURTH = FIRST, FIFTH = -3, SIXTH };

enum Mode current;

enum Spread {
  ONE = 1,
#if SOMETHING
  TWO,
#endif
  /* a comment */ THREE,
  FOUR = LIM
};
