typedef unsigned long ULONG;
typedef struct Node *NodePtr;
typedef struct { int x; } Point;
typedef int (*Hook)(void);
typedef ULONG Tag;
typedef long long INT64;
typedef char Name[32];
typedef char Spaced[ 32 ];
typedef union { int i; float f; } Number;
typedef enum { RED, GREEN } Colour;
typedef struct Tag {
  int a;
} Tagged;
typedef const char *String;
typedef signed char BYTE;
typedef struct {
  int a;
} ;
