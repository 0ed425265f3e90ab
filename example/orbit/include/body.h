#ifndef ORBIT_BODY_H
#define ORBIT_BODY_H

#include "vec2.h"

enum BodyKind
{
    BODY_STAR,
    BODY_PLANET,
    BODY_MOON
};

struct Body
{
    const char *name;
    enum BodyKind kind;
    double mass;
    Vec2 position;
    Vec2 velocity;
};

void body_step(struct Body *body, const struct Body *attractor, double dt);

#endif /* ORBIT_BODY_H */
