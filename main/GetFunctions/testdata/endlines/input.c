void print(void)
{
  puts("\"{}}}");
  putchar('}');
  /* } */
  return;
}

void next(void) {
}

struct Message {
  char text[8]; /* "}" */
  int length;
};
