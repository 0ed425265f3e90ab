#ifndef ORBIT_VEC2_H
#define ORBIT_VEC2_H

typedef struct Vec2
{
    double x;
    double y;
} Vec2;

Vec2 vec2_add(Vec2 a, Vec2 b);
Vec2 vec2_scale(Vec2 v, double s);
double vec2_length(Vec2 v);

#endif /* ORBIT_VEC2_H */
