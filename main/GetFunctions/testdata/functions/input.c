#include <stdio.h>

int main(int argc, char **argv)
{
  return 0;
}

static int helper(int x) { return x; }

int commented(void) /* one comment (with parentheses) */ {
  return 1;
}

int twoComments(void) /* one */ /* two */ {
  return 2;
}

int lineComment(void) // holds a )
{
  return 3;
}

int oldStyle(a, b)
  int a;
  int b;
{
  return a + b;
}

int attribute(void) NOTHING {
  return 4;
}

IF (x) {
  y();
}

char *
pointerResult(const char *text)
{
  return 0;
}
