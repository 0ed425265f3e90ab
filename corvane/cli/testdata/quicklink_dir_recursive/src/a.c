#if defined(_WIN32)
static int readAll(int fd) { while (ReadFile(fd)) {
#else
static int readAll(int fd) { while (read(fd) > 0) {
#endif
  }
  return 0;
}

int afterBranches(void) { return 1; }
