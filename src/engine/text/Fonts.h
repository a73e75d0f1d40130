#pragma once

#include "engine/base/Single.h"
#include "engine/render/Picture.h"
#include "engine/text/TextStyle.h"

#include <map>
#include <memory>
#include <string>

namespace QuorvexGames::Engine {

/// The smallest thing that is drawn: one character, or a whole word of a script whose letters join or stack.
struct Cluster {
    int Face;
    std::u32string Text;
    bool RightToLeft;
    float Advance; ///< In ems.
};

/// A cluster's ink, in white.
struct ClusterPicture {
    Picture Ink;
    IVec2 Origin; ///< Where the pen stands on the baseline, from the top left corner.
};

/// The typefaces, each opened at its first use.
class Fonts final : public Single<Fonts> {
public:
    Fonts();
    ~Fonts();

    /// Opens every face now, so that a missing or broken file stops the start, naming it, rather than each text
    /// that would need it.
    void OpenAll();

    /// The face that draws `code` in a text of that font.
    int FaceFor(Font font, char32_t code);
    /// Whether the face's words have to be shaped as a whole.
    static bool IsShaped(int face);
    /// Stays at its address.
    const Cluster& GetCluster(int face, std::u32string text, bool rightToLeft);
    /// In ems.
    float Kerning(const Cluster& left, const Cluster& right);
    float CapHeight(Font font);

    ClusterPicture Paint(const Cluster& cluster, int pixelSize);

private:
    struct Face;

    Face& Open(int face);

    std::vector<std::unique_ptr<Face>> _faces;
    std::map<std::tuple<int, std::u32string, bool>, Cluster> _clusters;
    std::map<std::pair<const Cluster*, const Cluster*>, float> _kerning;
};

/// `glyph` grown by `radius` pixels all round, and by `drop` more downwards.
ClusterPicture Outlined(const ClusterPicture& glyph, float radius, float drop);

} // namespace QuorvexGames::Engine
