// One translucent picture blended over another by GDI, both in memory. The reference for painting.
#pragma once

#include "Platform/Win32/Handles.h"

// Throws when GDI fails.
class AlphaBlendReference
{
public:
    AlphaBlendReference(int width, int height);
    void Blend();

private:
    struct Picture
    {
        Picture(int width, int height);

        // The context goes first, since a bitmap cannot be deleted while it is selected.
        UniqueGdiObject<HBITMAP> bitmap;
        UniqueMemoryDC context;
    };

    int m_width;
    int m_height;
    Picture m_source;
    Picture m_target;
};
