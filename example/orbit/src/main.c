#include <stdio.h>

#include "body.h"

static const char version[] __attribute__((used)) = "$VER: orbit 1.0 (16.12.2026)";

static const char *kind_name(enum BodyKind kind)
{
    switch (kind)
    {
    case BODY_STAR:
        return "star";
    case BODY_PLANET:
        return "planet";
    case BODY_MOON:
        return "moon";
    }
    return "?";
}

int main(void)
{
    struct Body sun = { "Sol", BODY_STAR, 1000.0, { 0.0, 0.0 }, { 0.0, 0.0 } };
    struct Body planet = { "Terra", BODY_PLANET, 1.0, { 100.0, 0.0 }, { 0.0, 3.16 } };
    int step;

    for (step = 0; step <= 1000; step++)
    {
        if (step % 250 == 0)
            printf("%-6s (%s) step %4d: x=%8.2f y=%8.2f\n", planet.name, kind_name(planet.kind),
                   step, planet.position.x, planet.position.y);
        body_step(&planet, &sun, 0.5);
    }
    return 0;
}
