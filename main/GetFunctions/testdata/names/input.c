Foo &get(void)
{
  return foo;
}

const Bar &&take(Bar &&b) { return b; }

static void (*handlerFor(int signal))(int)
{
  return 0;
}

static int (*(*table(void))(char))(long) {
  return 0;
}

int (parenthesised)(int x) { return x; }

struct Derived : Base {
  void run() override {}
};

void Derived::stop() noexcept {
}

void Derived::pause() noexcept(false) {
}

auto Derived::size() const -> size_t {
  return 0;
}

auto twice(int x) -> decltype(x * 2) {
  return x * 2;
}

void Derived::moved() && {}

Derived::Derived(int x) : Base{x}, count{0}, name("d") {
}

Derived::Derived() : count{0} {
}

Derived::~Derived() = default;

bool Derived::operator==(const Derived &other) const {
  return true;
}

Derived &Derived::operator=(const Derived &other) {
  return *this;
}

Derived operator*(const Derived &a, int n) {
  return a;
}

auto lambda = [](int x) { return x; };
