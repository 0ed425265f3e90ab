#include "greet.h"

#include <stdio.h>

const char *Greeting(const char *from) {
  static char text[64];
  snprintf(text, sizeof text, "Hello from %s", from);
  return text;
}
