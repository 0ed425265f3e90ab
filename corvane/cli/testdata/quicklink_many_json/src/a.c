namespace tools {
int count(int n) {
  return n;
}
}
