// Calls, conversions and members C++ refuses.
#include <memory>

struct Shape {
    virtual ~Shape();
    virtual double area() const;
};

struct Box {
    Box(const Box&) = delete;
    Box() = default;
    int width;
};

void draw(int x, int y);
void draw(const char* name);

int failed_calls()
{
    Box a;
    Box b = a;
    draw(1.5, "x", 3);
    int* p = 1;
    char* s = "text";
    int v = a.height;
    std::unique_ptr<int> q = std::make_unique<int>(3);
    std::unique_ptr<int> r = q;
    return undeclared + Shape::missing;
}
