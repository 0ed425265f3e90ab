static int readAll(int fd, char *buf)
{
#if defined(_WIN32)
  while (ReadFile(fd, buf)) {
#else
  while (read(fd, buf, 1) > 0) {
#endif
    buf++;
  }
  return 0;
}

int afterBranches(void)
{
  return 1;
}

#if 0
int zeroFirst(void) {
#else
int zeroSecond(void)
{
#endif
  return 2;
}

int afterZero(void) { return 3; }

#ifdef A
#  ifdef B
void nested(void) { if (x) {
#  else
void nested(void) { if (y) {
#  endif
#elif C
void nested(void) { {
#endif
  }
}

void afterNested(void) {}

#if 0
void dead(void) {
#endif

void afterDead(void) {}

#endif
#else
void strayEndif(void) {}
