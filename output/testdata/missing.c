/* A header that is not there stops the compiler at once. */
#include <stdio.h>
#include "nothere.h"

int main(void) { return 0; }
