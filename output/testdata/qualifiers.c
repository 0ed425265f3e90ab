/* Declarations the compiler refuses, and a name that reads like a message. */
#include <string.h>

struct Node;
struct Node table[4];
int limit = 3;
int sizes[limit];
static int base = 4;
int derived = base * 2;
const const int twice = 1;
long int char mixed;

int failed_checks(const char *s)
{
    static void helper(void);
    const int failed = 2;
    char buf[2];
    failed = strlen(s);
    int n = 3;
    goto later;
    {
        char vla[n];
    later:
        vla[0] = 0;
    }
    break;
    return (int)strlen(buf);
}
