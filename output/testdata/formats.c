/* printf and scanf given the wrong things. */
#include <stdio.h>

void report(const char *text, long size, double ratio)
{
    int value;
    printf("%d bytes\n", size);
    printf("%s at %f\n", ratio, text);
    printf("%d %d\n", 1);
    printf("%d\n", 1, 2);
    printf(text);
    scanf("%d", value);
}
