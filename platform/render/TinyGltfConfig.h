#pragma once

// Every file that includes tinygltf must see the same options: images are
// decoded by our own codecs, never by stb, and never read from outside files.
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>
