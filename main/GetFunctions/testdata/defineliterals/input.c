#if WINDOWS
#define PATH_SEP "\\"
#define QUOTE '"'
#else
#define PATH_SEP "/"
#define QUOTE '\''
#endif
#define UNTERMINATED "no end
int afterDefines(void)
{
  return 0;
}
