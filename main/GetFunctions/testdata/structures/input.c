struct Point {
  int x;
  int y;
};

struct S { struct { int x; } inner; union { long l; } u; int n; };

struct Node
{
	ULONG	next
   ;
  struct Node *prev;
#ifdef DEBUG
  int magic;
#endif
  struct Named { int a; } named;
};

struct Point origin;
struct Point *cursor;
struct Glued{ int a; };

struct /* before the brace */ Late {
  int z;
};

union U { int a; float b; };

union {
  int i;
  char c;
} value;

union {
  int lost;
};

struct Open {
  int never_closed;
