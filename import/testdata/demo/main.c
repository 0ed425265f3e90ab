#include <stdio.h>

#include "greet.h"

int main(void) {
  puts(Greeting("StormC"));
  return 0;
}
