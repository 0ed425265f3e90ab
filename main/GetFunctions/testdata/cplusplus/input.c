char *Foo::Get(void) const {
  return name;
}

Foo::Foo(int x) : Base(x), m(0) {
}

void A::B::Run()
{
}

Foo::~Foo() {}

class Shape {
  int sides;
  virtual int Area() const;
};

class Square : public Shape {
  int side;
};

class Forward;

class /* a note */ Commented /* why */ {
  int x;
};
