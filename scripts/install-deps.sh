#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the tools need.
set -euo pipefail

PACKAGES=(
  build-essential g++ cmake ninja-build pkg-config git curl
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsimdjson-dev libcurl4-openssl-dev libssl-dev libicu-dev
  libpng-dev libjpeg62-turbo-dev libturbojpeg0-dev libzip-dev zipcmp zipmerge ziptool
  libtinygltf-dev libdraco-dev libstb-dev libglm-dev libfreetype-dev libharfbuzz-dev fonts-dejavu-core
  # every script and emoji drawn: fallback fonts for the text drawer
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libgbm1
  libsdl2-dev libimgui-dev libcpp-httplib-dev libcli11-dev
  libvorbis-dev
  # sign-in: the Secret Service for the login data key, the desktop's URL opener
  libsecret-1-dev xdg-utils
  zlib1g-dev
  # sharing images: the mail client hand-over and the pictures folder (xdg-email, xdg-user-dir)
  xdg-user-dirs
  # the embedded web view (platform/web)
  libwpewebkit-1.1-dev libwpebackend-fdo-1.0-dev libwayland-dev
  # the video player (platform/video) and the generated clips: libav with the VP8 encoder
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  # windowed runs on a virtual display (xvfb-run)
  xvfb xauth
  # style and static checks (scripts/lint.sh)
  clang-format clang-tidy
  # the test build (scripts/test.sh) and the fuzz build (tests/fuzz/run.sh): clang, libFuzzer and the
  # sanitizer runtimes (libclang_rt.fuzzer, .asan and .ubsan in libclang-rt-14-dev), llvm-symbolizer
  # for the sanitizers' stack traces (llvm-14)
  clang libclang-rt-14-dev llvm-14
  # the render farm (scripts/render-farm.sh) and its test: a load balancer in front of several servers
  haproxy
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
