# Cross-building for the phone's CPU (64-bit ARM, Linux) with Debian's cross toolchain
# (crossbuild-essential-arm64) and the arm64 -dev packages of multiarch, run under qemu-user.
# scripts/cross uses it; the asset pack comes from a build for the build machine
# (QUORVEL_ASSET_PACK), as the generator has to run at build time.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# The arm64 packages' .pc files, in /usr/lib/aarch64-linux-gnu/pkgconfig.
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config of the arm64 packages")

# Multiarch keeps the arm64 libraries and package configurations in /usr/lib/aarch64-linux-gnu
# beside the build machine's; the library architecture makes CMake search that directory and never
# the build machine's. Programs (java, qemu) are the build machine's.

# Test programs, and the test discovery at build time, run under user-mode emulation; the loader
# and C library are the cross toolchain's.
find_program(QUORVEL_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORVEL_QEMU_AARCH64} -L /usr/aarch64-linux-gnu)
