const char *open = "{ not a body";
char brace = '{';
char quote = '\'';
/* { in a comment } */
// { in a line comment
#define OPEN {
#if 0 /* { */
#endif
const char *escaped = "a \" { still in the string";

int first(void) {
  return 1;
}
}

int lost(void) {
  return 2;
}
{
int found(void) {
  return 3;
}
