/*
 * Turns the retained UI's recorded commands into Dear ImGui draw-list calls, using the context,
 * font atlas and texture cache that belong to ImGuiGuiBackend. A frame first gathers the glyphs
 * its texts need and brings the atlas up to date, then opens an ImGui frame, sorts the commands
 * and sends each through DrawOne to the image, text or caret code. UI rectangles measure y up from
 * the bottom of the screen and ImGui measures it down from the top, so every position is flipped
 * on the way. CaretRect uses the same layout helpers without drawing, and flips its answer back to
 * UI coordinates.
 */
#include "engine/gui/imgui/ImGuiUiRenderer.h"

#include "engine/core/World.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/imgui/FontAtlas.h"
#include "engine/gui/imgui/ImGuiGuiBackend.h"
#include "engine/gui/imgui/TextLayout.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Utf8.h"

#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

namespace bw {

namespace {

// Channels outside 0 to 1 are clamped before packing, so 1.2 counts as 1.
ImU32 ToImGui(Color c) {
    return ImGui::ColorConvertFloat4ToU32(
        ImVec4(Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)));
}

ImTextureID ToTextureId(unsigned int name) {
    return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(name));  // NOLINT(performance-no-int-to-ptr)
}

// Restores the previous ImGui context from its destructor, so a return from the middle of the
// scope restores it too. Copying is disabled because a copy would restore it a second time.
class ContextScope {
public:
    explicit ContextScope(ImGuiContext* context) : previous_(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(context);
    }
    ~ContextScope() { ImGui::SetCurrentContext(previous_); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    ImGuiContext* previous_;
};

// Atlas sizes are whole pixels, at least 1: 13.5 becomes 14 and 0.3 becomes 1. Noting a text and
// finding its font must both go through here, or the lookup would ask for a size that was never
// requested.
int PixelSize(const UIDrawCommand& c) { return std::max(1, static_cast<int>(std::lround(c.pixelFontSize))); }

// The rich-text tags a label may carry (<b>, <i>, <color=...>, <size=...>) are not shown.
std::string StripTags(const std::string& text) {
    if (text.find('<') == std::string::npos) return text;
    static const char* const kTags[] = {"b", "i", "color", "size", "material", "quad"};
    std::string out;
    out.reserve(text.size());
    // No increment in the loop header: a recognised tag jumps past its '>', anything else copies
    // one byte. "Hi <b>you</b>" becomes "Hi you", while "a < b" and "<3>" stay as written.
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string_view inner(text.data() + i + 1, close - i - 1);
                // Dropping the slash lets a closing tag match the same name as its opening one;
                // cutting at '=' then reduces "color=red" to "color".
                if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
                const std::string_view name = inner.substr(0, inner.find('='));
                if (std::any_of(std::begin(kTags), std::end(kTags), [&](const char* t) { return name == t; })) {
                    i = close + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

// A label's lines in ImGui's terms (top-left origin), its line spacing applied.
TextLayout LayOut(const ImFont& font, std::string_view text, const UIDrawCommand& c, float screenHeight) {
    // The box's top edge in ImGui terms is the screen height less yMax: on a 600-pixel screen, y
    // 100 with height 50 gives a top of 450.
    const Rect box(c.rect.x, screenHeight - c.rect.yMax(), c.rect.width, c.rect.height);
    TextLayout layout = TextLayout::Lay(font, text, box, c.alignment, true);
    if (c.lineSpacing != 1.0f) {
        for (size_t i = 1; i < layout.lines.size(); ++i) {
            layout.lines[i].origin.y += std::round(static_cast<float>(i) * layout.lineHeight * (c.lineSpacing - 1.0f));
        }
    }
    return layout;
}

// Where an insertion point sits: its left edge, the top of its line and the line's height.
struct CaretSpot {
    float x = 0.0f;
    float top = 0.0f;  // ImGui terms
    float height = 0.0f;
};

// The x position just before a byte, found by measuring the line's text up to it. The byte is
// clamped to the line, so one past the end gives the right edge and one before the start gives the
// left; selections running over several lines rely on this.
float XAt(const ImFont& font, std::string_view text, const TextLine& line, size_t byte) {
    const size_t end = std::clamp(byte, line.begin, line.end);
    return line.origin.x +
           font.CalcTextSizeA(font.FontSize, FLT_MAX, 0.0f, text.data() + line.begin, text.data() + end).x;
}

const TextLine* LineOf(const TextLayout& layout, size_t byte) {
    const TextLine* found = layout.lines.empty() ? nullptr : &layout.lines.front();
    for (const TextLine& line : layout.lines) {
        if (line.begin <= byte) found = &line;
    }
    return found;
}

// With no lines at all, only the height is filled in and the position stays zero; DrawCaret then
// supplies the position from the command's box.
CaretSpot SpotOf(const ImFont& font, const TextLayout& layout, std::string_view text, size_t byte) {
    CaretSpot spot;
    spot.height = layout.lineHeight;
    if (const TextLine* line = LineOf(layout, byte)) {
        spot.x = XAt(font, text, *line, byte);
        spot.top = line->origin.y;
    }
    return spot;
}

}  // namespace

// Where this frame draws: the ImGui list, the back end that owns it, and the screen's height for
// turning the UI's bottom-left coordinates into ImGui's top-left ones.
struct ImGuiUiRenderer::Target {
    // Both pointers are borrowed for the length of one Draw call.
    ImDrawList* list = nullptr;
    ImGuiGuiBackend* backend = nullptr;
    float height = 0.0f;

    ImVec2 At(float x, float y) const { return ImVec2(x, height - y); }
};

// Can be called repeatedly: a renderer already in the current world is returned instead of adding
// a second one.
ImGuiUiRenderer& ImGuiUiRenderer::Install() {
    World& world = World::Current();
    auto* s = world.GetSystem<ImGuiUiRenderer>();
    if (!s) s = world.AddSystem<ImGuiUiRenderer>();
    return *s;
}

ImGuiUiRenderer* ImGuiUiRenderer::Find() { return World::Current().GetSystem<ImGuiUiRenderer>(); }

void ImGuiUiRenderer::BeginOverlay() {
    UISystem* ui = UISystem::Find();
    if (!ui || ui->drawList().empty()) return;
    Draw(ui->drawList(), Screen::width(), Screen::height());
}

// Returns false, with nothing drawn and the counters untouched, when ImGui is not the active back
// end, no OpenGL context is current or the screen has no area.
bool ImGuiUiRenderer::Draw(const std::vector<UIDrawCommand>& commands, int screenWidth, int screenHeight) {
    GuiSystem* gui = GuiSystem::Find();
    // Casting the address rather than the reference gives null for another kind of back end
    // instead of throwing.
    auto* backend = gui ? dynamic_cast<ImGuiGuiBackend*>(&gui->backend()) : nullptr;
    if (!backend || !SDL_GL_GetCurrentContext() || screenWidth <= 0 || screenHeight <= 0) return false;
    // Must come before the first ImGui call below, since they all act on whichever context is
    // current.
    ContextScope scope(backend->context_);

    // Every text is noted first, so the atlas is rebuilt at most once and never inside ImGui's frame.
    for (const UIDrawCommand& c : commands) {
        if ((c.kind == UIDrawKind::Text || c.kind == UIDrawKind::Caret) && !c.text.empty()) {
            // Tags are stripped here exactly as in DrawText, so the glyphs requested are the ones
            // drawn. A caret's text keeps its tags, because DrawCaret lays out and indexes the raw
            // string.
            backend->fonts_.Require(c.kind == UIDrawKind::Text && c.richText ? StripTags(c.text) : c.text, c.font.get(),
                                    PixelSize(c), c.fontStyle);
        } else if (c.kind == UIDrawKind::Caret) {
            // An empty field has no glyphs to request, but its caret still takes its height from
            // the font.
            backend->fonts_.AddSize(PixelSize(c), c.font.get(), c.fontStyle);
        }
    }
    backend->UploadAtlasIfChanged();

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    // ImGui expects a positive time step between frames; a fixed one will do, as nothing drawn
    // here depends on time.
    io.DeltaTime = 1.0f / 60.0f;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    // Fetched after NewFrame, because ImGui starts this list afresh for each frame.
    Target target{ImGui::GetForegroundDrawList(), backend, static_cast<float>(screenHeight)};

    // Canvases of a lower sorting order go underneath; within one, the list's own order holds.
    std::vector<const UIDrawCommand*> ordered;
    ordered.reserve(commands.size());
    for (const UIDrawCommand& c : commands) ordered.push_back(&c);
    // Sorts pointers, leaving the caller's list alone. The sort has to be stable, or overlapping
    // elements of one canvas could swap places: sorting orders 1, 0, 1, 0 draw as entries 1, 3, 0,
    // 2.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const UIDrawCommand* a, const UIDrawCommand* b) { return a->sortingOrder < b->sortingOrder; });
    for (const UIDrawCommand* c : ordered) DrawOne(target, *c);

    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    ++framesDrawn_;
    // Counts the commands handed in, including those skipped for an empty clip or full
    // transparency.
    commandsDrawn_ += static_cast<int>(commands.size());
    return true;
}

void ImGuiUiRenderer::DrawOne(Target& target, const UIDrawCommand& c) {
    // Leaves before the push, so that every PushClipRect below is matched by its pop.
    if (c.clip.width <= 0.0f || c.clip.height <= 0.0f) return;
    // ImGui wants the smallest corner first; after the flip that is the clip's left edge with its
    // UI top, yMax.
    target.list->PushClipRect(target.At(c.clip.x, c.clip.yMax()), target.At(c.clip.xMax(), c.clip.y), true);
    switch (c.kind) {
        case UIDrawKind::Image:
            DrawImage(target, c);
            break;
        case UIDrawKind::Text:
            DrawText(target, c);
            break;
        case UIDrawKind::Caret:
            DrawCaret(target, c);
            break;
    }
    target.list->PopClipRect();
}

namespace {

// A picture's texture and the part of it the sprite shows, u right and v up from the bottom row.
struct Picture {
    ImTextureID texture{};
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    float pixelWidth = 0, pixelHeight = 0;  // the sprite's own size
    // False for a plain colour: the texture coordinates then all sit on one white texel and the
    // pixel size stays 0, so code that needs a real size must check this first.
    bool textured = false;
};

// Maps points of `area` (UI coordinates) linearly onto the picture's texture coordinates.
struct UvMap {
    Rect area;
    Picture picture;

    // An area of x 100 to 300 showing u 0 to 0.5 gives x 150 a u of 0.125. An area with no width
    // or height maps to the low edge instead of dividing by zero.
    ImVec2 operator()(float x, float y) const {
        const float tx = area.width > 0.0f ? (x - area.x) / area.width : 0.0f;
        const float ty = area.height > 0.0f ? (y - area.y) / area.height : 0.0f;
        return ImVec2(picture.u0 + tx * (picture.u1 - picture.u0), picture.v0 + ty * (picture.v1 - picture.v0));
    }
};

// The rectangle's upper edge takes the upper v, which keeps the picture upright after the flip.
// Empty rectangles are dropped, so callers may pass cells that have shrunk to nothing.
void Quad(ImDrawList& list, float height, const Rect& r, const UvMap& uv, ImU32 colour) {
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    list.AddImage(uv.picture.texture, ImVec2(r.x, height - r.yMax()), ImVec2(r.xMax(), height - r.y), uv(r.x, r.yMax()),
                  uv(r.xMax(), r.y), colour);
}

// A fan of triangles from `centre` through `rim`, each vertex's texture coordinates from its place.
void Fan(ImDrawList& list, float height, Vector2 centre, const std::vector<Vector2>& rim, const UvMap& uv,
         ImU32 colour) {
    if (rim.size() < 2) return;
    list.PushTextureID(uv.picture.texture);
    const int triangles = static_cast<int>(rim.size()) - 1;
    // Triangles share no vertices, so each needs three vertices and three indices. The loop must
    // write exactly what is reserved here.
    list.PrimReserve(triangles * 3, triangles * 3);
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        for (Vector2 p : {centre, rim[i], rim[i + 1]}) {
            // Read before PrimWriteVtx, which advances this counter.
            const auto idx = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
            list.PrimWriteIdx(idx);
            list.PrimWriteVtx(ImVec2(p.x, height - p.y), uv(p.x, p.y), colour);
        }
    }
    list.PopTextureID();
}

// Where a ray from inside the rectangle leaves it.
Vector2 RimPoint(const Rect& r, Vector2 from, float degrees) {
    const float a = degrees * Mathf::Deg2Rad;
    const Vector2 d(std::cos(a), std::sin(a));
    // Takes the nearest of the walls the ray is heading for. In a 200 by 100 rectangle at the
    // origin, 45 degrees from the centre reaches the top wall first, at (150, 100).
    float t = FLT_MAX;
    // The tolerance ignores walls the ray runs along. The cosine of 90 degrees is not exactly 0 in
    // floating point, and from a point on the left edge a tiny negative value would otherwise stop
    // the ray at once.
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - from.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - from.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - from.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - from.y) / d.y);
    if (t == FLT_MAX || t < 0.0f) t = 0.0f;
    return from + d * t;
}

// The sweep of a radial fill: its centre, the angle it starts at and how far it turns (negative clockwise).
struct Sweep {
    Vector2 centre;
    // Degrees, counted anticlockwise from the direction pointing right.
    float start = 0.0f;
    float turn = 0.0f;
};

Sweep RadialSweep(const UIDrawCommand& c) {
    const Rect& r = c.rect;
    // The origin indexes the four-entry tables below, so it is kept within them.
    const int origin = std::clamp(c.fillOrigin, 0, 3);
    const float cw = c.fillClockwise ? -1.0f : 1.0f;
    Sweep s;
    if (c.fillMethod == FillMethod::Radial90) {
        // Bottom-left, top-left, top-right, bottom-right corners and the quarter each one opens onto.
        const Vector2 corners[] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
        // The lower bounding angle of each corner's quarter; a clockwise fill starts from the
        // upper one. A clockwise half fill from the top-left starts at 0 along the top edge and
        // turns by -45.
        const float lower[] = {0.0f, -90.0f, -180.0f, 90.0f};
        s.centre = corners[origin];
        s.start = c.fillClockwise ? lower[origin] + 90.0f : lower[origin];
        s.turn = cw * 90.0f * c.fillAmount;
        return s;
    }
    // Towards the bottom, left, top and right edges.
    const float toward[] = {-90.0f, 180.0f, 90.0f, 0.0f};
    if (c.fillMethod == FillMethod::Radial180) {
        const Vector2 edges[] = {
            {r.center().x, r.y}, {r.x, r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
        s.centre = edges[origin];
        // Starts along the origin's own edge so that the turn crosses the rectangle. From the
        // bottom, clockwise begins at -180, pointing left, and passes over the top.
        s.start = toward[origin] + (c.fillClockwise ? -90.0f : 90.0f);
        s.turn = cw * 180.0f * c.fillAmount;
        return s;
    }
    // Any method not handled above is swept as a full circle from the middle.
    s.centre = r.center();
    s.start = toward[origin];
    s.turn = cw * 360.0f * c.fillAmount;
    return s;
}

std::vector<Vector2> RadialRim(const Rect& r, const Sweep& s) {
    // Steps of at most a few degrees, plus the rectangle's corners so its edges stay straight.
    std::vector<float> angles;
    // A 45-degree turn takes 12 steps of 3.75 degrees. The loop below includes both ends, so it
    // adds one more angle than there are steps.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(s.turn) / 4.0f)));
    for (int i = 0; i <= steps; ++i)
        angles.push_back(s.start + s.turn * static_cast<float>(i) / static_cast<float>(steps));
    const float lo = std::min(s.start, s.start + s.turn), hi = std::max(s.start, s.start + s.turn);
    for (Vector2 corner :
         {Vector2(r.x, r.y), Vector2(r.x, r.yMax()), Vector2(r.xMax(), r.yMax()), Vector2(r.xMax(), r.y)}) {
        const Vector2 d = corner - s.centre;
        // A corner fill has its centre on one of the corners, and that corner has no direction
        // from it.
        if (d.sqrMagnitude() < 1e-6f) continue;
        const float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // atan2 answers within -180 to 180, but a sweep can run well outside that, so whole turns
        // are tried too. For a sweep from -180 to -360, a corner at 135 counts as -225. The strict
        // comparison keeps out corners that fall on the ends, which are already listed.
        for (float k = -720.0f; k <= 720.0f; k += 360.0f) {
            if (a + k > lo && a + k < hi) angles.push_back(a + k);
        }
    }
    // The rim must follow the direction of the turn, since Fan joins each point to the next;
    // corners were appended out of order.
    if (s.turn < 0.0f)
        std::sort(angles.begin(), angles.end(), std::greater<>());
    else
        std::sort(angles.begin(), angles.end());
    std::vector<Vector2> rim;
    rim.reserve(angles.size());
    for (float a : angles) rim.push_back(RimPoint(r, s.centre, a));
    return rim;
}

}  // namespace

void ImGuiUiRenderer::DrawImage(Target& target, const UIDrawCommand& c) {
    // Besides skipping invisible images, this keeps the divisions by the rectangle's size below
    // away from zero.
    if (c.color.a <= 0.0f || c.rect.width <= 0.0f || c.rect.height <= 0.0f) return;
    Picture pic;
    const Sprite* sprite = c.sprite.get();
    if (sprite && sprite->texture && sprite->texture->width() > 0 && sprite->texture->height() > 0) {
        const unsigned int name = target.backend->textures_.Get(sprite->texture);
        // A picture whose texture could not be made is left out, not replaced by a plain
        // rectangle.
        if (!name) return;
        const auto tw = static_cast<float>(sprite->texture->width());
        const auto th = static_cast<float>(sprite->texture->height());
        Rect sr = sprite->rect;
        // An empty sprite rectangle stands for the whole texture.
        if (sr.width <= 0.0f || sr.height <= 0.0f) sr = Rect(0, 0, tw, th);
        // Pixels become fractions of the texture: a 32 by 32 sprite at (32, 0) in a 64 by 64
        // texture spans u 0.5 to 1 and v 0 to 0.5.
        pic = {ToTextureId(name), sr.x / tw, sr.y / th, sr.xMax() / tw, sr.yMax() / th, sr.width, sr.height, true};
    } else {
        // A plain rectangle of colour: the atlas's white pixel, stretched.
        const ImVec2 white = target.list->_Data->TexUvWhitePixel;
        // Read after the atlas upload at the start of Draw, which may have set a new id.
        pic.texture = ImGui::GetIO().Fonts->TexID;
        pic.u0 = pic.u1 = white.x;
        pic.v0 = pic.v1 = white.y;
    }
    const ImU32 colour = ToImGui(c.color);
    ImDrawList& list = *target.list;
    const float h = target.height;

    Rect area = c.rect;
    if (c.preserveAspect && pic.textured && pic.pixelHeight > 0.0f &&
        (c.imageType == ImageType::Simple || c.imageType == ImageType::Filled)) {
        const float aspect = pic.pixelWidth / pic.pixelHeight;
        // The fitted picture is centred in the spare room: a 2:1 picture in a 100 by 100 box
        // becomes 100 by 50, starting 25 up.
        if (aspect > area.width / area.height) {
            const float fitted = area.width / aspect;
            area = Rect(area.x, area.y + (area.height - fitted) * 0.5f, area.width, fitted);
        } else {
            const float fitted = area.height * aspect;
            area = Rect(area.x + (area.width - fitted) * 0.5f, area.y, fitted, area.height);
        }
    }
    const UvMap uv{area, pic};

    switch (c.imageType) {
        case ImageType::Simple:
            Quad(list, h, area, uv, colour);
            break;
        case ImageType::Filled: {
            if (c.fillAmount <= 0.0f) break;
            if (c.fillMethod == FillMethod::Horizontal || c.fillMethod == FillMethod::Vertical) {
                // The recorded part, moved with the picture when its aspect is kept.
                Rect part = c.fillRect;
                // Rescales the filled part from the full rectangle to the fitted one. If a
                // 100-wide box at x 0 holds a picture fitted to x 25 to 75, a part 40 wide from x
                // 0 becomes 20 wide from x 25.
                if (area != c.rect) {
                    const float sx = area.width / c.rect.width, sy = area.height / c.rect.height;
                    part = Rect(area.x + (part.x - c.rect.x) * sx, area.y + (part.y - c.rect.y) * sy, part.width * sx,
                                part.height * sy);
                }
                // The map still spans the whole area, so a partial fill cuts the picture off
                // instead of squeezing it.
                Quad(list, h, part, uv, colour);
                break;
            }
            // RadialSweep reads its centre from the command's rectangle, so it gets a copy holding
            // the fitted one; centre and rim must come from the same rectangle.
            UIDrawCommand shape = c;
            shape.rect = area;
            const Sweep sweep = RadialSweep(shape);
            Fan(list, h, sweep.centre, RadialRim(area, sweep), uv, colour);
            break;
        }
        case ImageType::Sliced: {
            if (!pic.textured || !sprite) {
                Quad(list, h, area, uv, colour);
                break;
            }
            const float s = c.scale > 0.0f ? c.scale : 1.0f;
            float bl = sprite->borderLeft * s, br = sprite->borderRight * s;
            float bb = sprite->borderBottom * s, bt = sprite->borderTop * s;
            // Borders wider than the element shrink in proportion, as they would overlap otherwise.
            if (bl + br > area.width && bl + br > 0.0f) {
                // Borders of 30 and 10 in a width of 20 become 15 and 5. The middle column is then
                // empty and Quad skips it.
                const float k = area.width / (bl + br);
                bl *= k;
                br *= k;
            }
            if (bb + bt > area.height && bb + bt > 0.0f) {
                const float k = area.height / (bb + bt);
                bb *= k;
                bt *= k;
            }
            // Recovers the full texture size from the sprite's share of it: 32 pixels across a u
            // range of 0.5 means 64.
            const float tw = pic.pixelWidth / (pic.u1 - pic.u0), th = pic.pixelHeight / (pic.v1 - pic.v0);
            const float xs[] = {area.x, area.x + bl, area.xMax() - br, area.xMax()};
            const float ys[] = {area.y, area.y + bb, area.yMax() - bt, area.yMax()};
            // Texture cuts use the sprite's unscaled borders while the screen cuts above use the
            // scaled and shrunk ones, so a smaller element still shows the whole border art.
            const float us[] = {pic.u0, pic.u0 + sprite->borderLeft / tw, pic.u1 - sprite->borderRight / tw, pic.u1};
            const float vs[] = {pic.v0, pic.v0 + sprite->borderBottom / th, pic.v1 - sprite->borderTop / th, pic.v1};
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    const Rect cell(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
                    Picture part = pic;
                    part.u0 = us[i];
                    part.u1 = us[i + 1];
                    part.v0 = vs[j];
                    part.v1 = vs[j + 1];
                    // Each cell has its own map, so the centre and edges stretch to fill while the
                    // corners keep to their border sizes.
                    Quad(list, h, cell, UvMap{cell, part}, colour);
                }
            }
            break;
        }
        case ImageType::Tiled: {
            const float s = c.scale > 0.0f ? c.scale : 1.0f;
            // A plain colour has no tile size, so a single tile covers the whole area.
            const float tileW = pic.textured ? pic.pixelWidth * s : area.width;
            const float tileH = pic.textured ? pic.pixelHeight * s : area.height;
            // Tiles this small would be invisible and take a huge number of steps to cover the
            // area.
            if (tileW < 0.5f || tileH < 0.5f) break;
            // Tiles start at the bottom-left corner; the last row and column are cut at the edge.
            list.PushClipRect(ImVec2(area.x, h - area.yMax()), ImVec2(area.xMax(), h - area.y), true);
            // Bounds the work for small tiles over a large area. Rows fill from the bottom up, so
            // whatever lies past the limit stays empty at the top.
            constexpr int kMaxTiles = 4096;
            int drawn = 0;
            for (float y = area.y; y < area.yMax() && drawn < kMaxTiles; y += tileH) {
                for (float x = area.x; x < area.xMax() && drawn < kMaxTiles; x += tileW, ++drawn) {
                    const Rect tile(x, y, tileW, tileH);
                    Quad(list, h, tile, UvMap{tile, pic}, colour);
                }
            }
            list.PopClipRect();
            break;
        }
    }
}

void ImGuiUiRenderer::DrawText(Target& target, const UIDrawCommand& c) {
    if (c.text.empty() || c.color.a <= 0.0f) return;
    // The layout holds byte offsets into this string, so it has to be the one that was laid out
    // and must outlive the drawing below.
    const std::string text = c.richText ? StripTags(c.text) : c.text;
    const ImFont* font = target.backend->fonts_.Find(c.font.get(), PixelSize(c), c.fontStyle);
    if (!font) return;
    const TextLayout layout = LayOut(*font, text, c, target.height);
    // One layout serves the outline copies and the text, so they line up exactly apart from the
    // offset.
    const auto draw = [&](Vector2 offset, ImU32 colour) {
        for (const TextLine& line : layout.lines) {
            if (line.end <= line.begin) continue;
            target.list->AddText(font, font->FontSize, ImVec2(line.origin.x + offset.x, line.origin.y + offset.y),
                                 colour, text.data() + line.begin, text.data() + line.end);
        }
    };
    if (c.outline && c.outlineColor.a > 0.0f) {
        // Four copies pushed out diagonally by the outline's distance, under the text itself.
        Color ink = c.outlineColor;
        // Scaling by the text's own alpha makes the outline fade with it: 0.5 under a text at 0.5
        // draws at 0.25.
        ink.a *= c.color.a;
        const float dx = c.outlineDistance.x, dy = c.outlineDistance.y;
        for (Vector2 o : {Vector2(dx, dy), Vector2(dx, -dy), Vector2(-dx, dy), Vector2(-dx, -dy)}) {
            draw(o, ToImGui(ink));
        }
    }
    draw(Vector2::zero, ToImGui(c.color));
}

void ImGuiUiRenderer::DrawCaret(Target& target, const UIDrawCommand& c) {
    const ImFont* font = target.backend->fonts_.Find(c.font.get(), PixelSize(c), c.fontStyle);
    if (!font) return;
    const TextLayout layout = LayOut(*font, c.text, c, target.height);
    const std::string_view text = c.text;
    const size_t count = Utf8::Length(text);
    const auto byteOf = [&](int index) {
        // Caret and selection indices count characters while the layout counts bytes. Out-of-range
        // indices are clamped to the text; in "aéb", index 2 is byte 3.
        return Utf8::ByteOffset(text, static_cast<size_t>(std::clamp(index, 0, static_cast<int>(count))));
    };
    if (c.selectionEnd > c.selectionStart && c.selectionColor.a > 0.0f) {
        const size_t from = byteOf(c.selectionStart), to = byteOf(c.selectionEnd);
        for (const TextLine& line : layout.lines) {
            if (line.end < from || line.begin > to) continue;
            const float x0 = XAt(*font, text, line, std::max(from, line.begin));
            const float x1 = XAt(*font, text, line, std::min(to, line.end));
            if (x1 <= x0) continue;
            target.list->AddRectFilled(ImVec2(x0, line.origin.y), ImVec2(x1, line.origin.y + layout.lineHeight),
                                       ToImGui(c.selectionColor));
        }
        return;  // a selection shows instead of the caret
    }
    if (c.color.a <= 0.0f) return;
    CaretSpot spot = SpotOf(*font, layout, text, byteOf(c.caretIndex));
    // Text without lines gives no position, so the caret goes to the top-left corner of the box.
    if (layout.lines.empty()) {
        spot.x = c.rect.x;
        spot.top = target.height - c.rect.yMax();
    }
    // For a caret command, scale is the bar's width, rounded and never thinner than one pixel.
    const float width = std::max(1.0f, std::round(c.scale));
    target.list->AddRectFilled(ImVec2(spot.x, spot.top), ImVec2(spot.x + width, spot.top + spot.height),
                               ToImGui(c.color));
}

// Needs no ImGui frame or OpenGL context: it works from the shared atlas's font measurements
// alone. Empty for other kinds of command or when the font cannot be found.
std::optional<Rect> ImGuiUiRenderer::CaretRect(const UIDrawCommand& c) {
    if (c.kind != UIDrawKind::Caret) return std::nullopt;
    FontAtlas& fonts = FontAtlas::Shared();
    fonts.Require(c.text, c.font.get(), PixelSize(c), c.fontStyle);
    fonts.AddSize(PixelSize(c), c.font.get(), c.fontStyle);
    // Sizes and glyphs have to be requested and built before Find. Nothing is uploaded here; the
    // back end compares atlas generations at its next draw.
    fonts.Build();
    const ImFont* font = fonts.Find(c.font.get(), PixelSize(c), c.fontStyle);
    if (!font) return std::nullopt;
    const auto screenHeight = static_cast<float>(Screen::height());
    const TextLayout layout = LayOut(*font, c.text, c, screenHeight);
    const size_t count = Utf8::Length(c.text);
    const size_t byte =
        Utf8::ByteOffset(c.text, static_cast<size_t>(std::clamp(c.caretIndex, 0, static_cast<int>(count))));
    const CaretSpot spot = SpotOf(*font, layout, c.text, byte);
    const float width = std::max(1.0f, std::round(c.scale));
    // A UI rectangle starts at its bottom edge, so the height is subtracted as well: a top of 450
    // and height of 20 on a 600-pixel screen give y 130.
    return Rect(spot.x, screenHeight - spot.top - spot.height, width, spot.height);
}

}  // namespace bw
