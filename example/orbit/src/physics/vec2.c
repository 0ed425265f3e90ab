#include <math.h>

#include "vec2.h"

Vec2 vec2_add(Vec2 a, Vec2 b)
{
    Vec2 r = { a.x + b.x, a.y + b.y };
    return r;
}

Vec2 vec2_scale(Vec2 v, double s)
{
    Vec2 r = { v.x * s, v.y * s };
    return r;
}

double vec2_length(Vec2 v)
{
    return sqrt(v.x * v.x + v.y * v.y);
}
