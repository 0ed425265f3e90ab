// Templates whose notes and context lines carry words of their own.
#include <string>
#include <vector>

template <class T>
T twice(T* value)
{
    return *value * 2;
}

template <class T>
void failed_store(T item)
{
    std::vector<int> numbers;
    numbers.push_back(item);
}

struct Meter {
    int value;
};

int use()
{
    double d = 2.0;
    int n = twice(d);
    failed_store(std::string("x"));
    Meter m;
    m.value = "three";
    static_assert(sizeof(int) == 2, "failed: int is not 16 bits");
    return n;
}
