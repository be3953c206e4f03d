#pragma once

// Every file that includes tinygltf must see the same options: images are
// decoded by our own codecs, never by stb; outside files go through the
// loader's confined file callbacks.
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#include <tiny_gltf.h>
