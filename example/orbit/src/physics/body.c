#include "body.h"

#define GRAVITY 1.0

//// Integration

/* One semi-implicit Euler step towards the attractor. */
void body_step(struct Body *body, const struct Body *attractor, double dt)
{
    Vec2 to_attractor = vec2_add(attractor->position, vec2_scale(body->position, -1.0));
    double distance = vec2_length(to_attractor);

    if (distance > 0.0)
    {
        double pull = GRAVITY * attractor->mass / (distance * distance * distance);
        body->velocity = vec2_add(body->velocity, vec2_scale(to_attractor, pull * dt));
    }
    body->position = vec2_add(body->position, vec2_scale(body->velocity, dt));
}
