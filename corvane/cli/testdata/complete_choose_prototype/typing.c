#include <proto/dos.h>

int main(void)
{
    BPTR file = IDOS->Op
    IDO
    Printf("%s %ld\n", name, 
    return 0;
}
