/* Syntax and declaration errors. */
int area(int width, int height);

int area(long width, int height)
{
    return width * height
}

int main(void)
{
    int total = area(2);
    totl = total + 1;
    return undefined_thing;
}
