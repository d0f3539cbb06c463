// StbImage.cpp: stb_image's implementation, for the tests that read back the PNG files the game
// writes.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
