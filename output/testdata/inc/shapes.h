/* Shapes, with a helper that keeps a variable it never uses. */
#ifndef SHAPES_H
#define SHAPES_H

struct Shape { int width, height; };

static inline int shape_area(const struct Shape *s)
{
    int scratch;
    return s->width * s->height;
}

#endif
