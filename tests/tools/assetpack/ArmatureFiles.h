#pragma once

#include <optional>
#include <string>
#include <vector>

// What the pack's checks need to know of an armature file, as the engine's own reader sees it.
struct ArmatureFile {
    struct Bone {
        std::string name, parent;
        double x = 0, y = 0, scaleX = 1, scaleY = 1;
        std::vector<std::string> displays;  // frame names
    };
    struct Key {
        int frame = 0;
        int display = 0;
        double x = 0, y = 0, scaleX = 1, scaleY = 1, skewX = 0, skewY = 0;
    };
    struct Track {
        std::string bone;
        std::vector<Key> keys;
    };
    struct Movement {
        std::string name;
        int frames = 0;
        bool loop = true;
        double speed = 1;
        std::vector<Track> tracks;
        const Track* track(const std::string& bone) const;
    };
    struct Vertex {
        double x, y;
    };
    struct Texture {
        std::string name;
        double width = 0, height = 0, pivotX = 0, pivotY = 0;
        std::vector<std::vector<Vertex>> contours;
    };

    std::string armatureName, animationName;
    double version = 0;
    std::vector<Bone> bones;
    std::vector<Movement> movements;
    std::vector<Texture> textures;
    std::vector<std::string> sheets, sheetPictures;  // relative to the file's folder

    const Bone* bone(const std::string& name) const;
    const Movement* movement(const std::string& name) const;
    const Texture* texture(const std::string& name) const;
};

// Reads "<dir>/<name>.ExportJson" (its first armature and the animation of the same name);
// nothing, with the reason in `error`, when it is missing, is not such a file, or the reader
// complains about any part of it.
std::optional<ArmatureFile> readArmatureFile(const std::string& dir, const std::string& name,
                                             std::string& error);
