/* Calls without declarations, and things left unused. */
int main(int argc, char **argv)
{
    int count = 0;
    int unused;
    printf("%d\n", count);
    count = compute(argc);
    return strlen("x") + count;
}
