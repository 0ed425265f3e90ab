#define VERSION 3
#define MAX(a, b) ((a) > (b) ? (a) : (b))
#define LONGER one \
               two \
               three
#define EMPTY
#define COMMENTED /* only a comment */
#define TRAILING 7 // the value ends here
#define STRING "a  \"b\" c"
#define GAP 1 /* x */ + 2
#define TABS	4	5
int after(void) {
  return VERSION;
}
