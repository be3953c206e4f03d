# Third-party libraries, all from Debian 12 packages (scripts/install-deps.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
# libsimdjson-dev: the in-place reader of large feeds (platform/engine JsonTape).
find_package(simdjson 3 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(libzip REQUIRED)
find_package(ZLIB REQUIRED)
find_package(glm REQUIRED)
find_package(Freetype REQUIRED)
find_package(SDL2 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(CLI11 REQUIRED)
# libdraco-dev: Draco-compressed glTF meshes (KHR_draco_mesh_compression).
find_package(draco REQUIRED)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
# Text shaping of the UI's texts (platform/ui), on FreeType faces.
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# The Secret Service, for the key of the stored login data (src/services/auth).
pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET libsecret-1)
# The embedded web view (platform/web): WPE WebKit, headless through the fdo backend.
pkg_check_modules(WPE REQUIRED IMPORTED_TARGET wpe-webkit-1.1 wpebackend-fdo-1.0 wayland-server)
# The video player (platform/video): libav decodes, scales to RGBA and, for
# generators and tests, encodes VP8 in WebM.
pkg_check_modules(LIBAV REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)
# libvorbis-dev: decoding (vorbisfile) and, for generators and tests, encoding (vorbisenc).
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile vorbisenc vorbis ogg)

# tinygltf ships a single header; its implementation is compiled once in
# platform/render with the stb codecs it needs.
find_path(TINYGLTF_INCLUDE_DIR tiny_gltf.h REQUIRED)
find_path(STB_INCLUDE_DIR stb_image.h PATHS /usr/include/stb REQUIRED)

set(BIKELOFT_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Folder of the DejaVu fonts")
set(BIKELOFT_FALLBACK_FONT_DIRS "/usr/share/fonts/truetype/noto:/usr/share/fonts/opentype/noto"
    CACHE STRING "Folders of the Noto fallback fonts, separated by ':'")
