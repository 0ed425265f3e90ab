static const char *url = "http://example.org/}";
int afterUrl(void)
{
  return 0;
}

#define SWAP(a, b) do { int t = a; a = b; b = t; } \
  while (0)
int afterMacro(void)
{
  return 1;
}

static char brace = '}';
static int afterCharacter(void) { return 2; }

/* static: a comment ; } */
int afterComment(void) { return 3; }
