// The character preview on a UI sprite: the preview camera's picture (published under
// "_CharactorPreview") tinted and blended like every sprite, so the empty parts of the
// picture let the panel behind show through.
#pragma queue transparent
#pragma blend alpha
#pragma zwrite off
#pragma ztest lequal
#pragma cull off

#ifdef VERTEX
#include "Stages/UvColorVertex"
#endif

#ifdef FRAGMENT
#define _MainTex _CharactorPreview
#include "Stages/TintedFragment"
#endif
