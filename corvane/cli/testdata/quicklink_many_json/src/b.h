struct Pair { int a; int b; };
