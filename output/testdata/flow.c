/* Control flow the compiler does not trust. */
enum Colour { RED, GREEN, BLUE };

int pick(int a, unsigned limit)
{
    int result;
    if (a < limit)
        result = 1;
    if (a = 2)
        return result;
}

int name_of(enum Colour c)
{
    switch (c) {
    case RED:
        a_label:
        c = GREEN;
    case GREEN:
        return 1;
    }
    return 0;
}
