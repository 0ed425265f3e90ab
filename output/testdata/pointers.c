/* Pointer mix-ups. */
#include <string.h>

struct Node { struct Node *next; int value; };

static int *pick(void)
{
    int local = 4;
    return &local;
}

void link_nodes(struct Node *a, const char *name)
{
    char *copy = name;
    long *wrong = a;
    int number = a;
    strcpy(copy, "x");
    (void)wrong;
    (void)number;
    (void)pick;
}
