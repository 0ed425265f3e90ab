/* A fault inside a macro expansion. */
#define SQUARE(x) ((x) * (x) + missing)
#define CALL(f) f(1, 2)

static int two(int a) { return a; }

int use(void)
{
    int r = SQUARE(3);
    return r + CALL(two);
}
