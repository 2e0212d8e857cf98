/*
 * Turns the bytes of a binary glTF file into a Model, with its geometry, transforms and animation
 * keys mirrored into the game's axes. Parse checks the nesting depth, lets tinygltf decode the
 * file, then runs Reader's stages in a fixed order, because later stages index into what earlier
 * ones filled. Numbers stored in buffers are read through AccessorReader, which checks its
 * accessor once, when built. The first failure ends the work: error says why, and the caller gets
 * null instead of a half-filled model.
 */
#include "platform/model/model.h"

#include "platform/core/asset_reader.h"
#include "platform/core/json_file.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_decompose.hpp>

namespace hs {

namespace {

// One element's components of an accessor as floats (normalized integers
// scaled to 0..1), or as whole numbers for joint indexes.
class AccessorReader {
public:
    // Follows accessor to buffer view to buffer, checking each index before using it. On failure
    // it writes the reason to error and leaves ok_ false; count() and Get must not be called then,
    // as the pointers they use may still be null.
    AccessorReader(const tinygltf::Model& m, int index, std::string& error) : ok_(false) {
        if (index < 0 || index >= int(m.accessors.size())) {
            error = fmt::format("accessor {} does not exist", index);
            return;
        }
        a_ = &m.accessors[size_t(index)];
        if (a_->bufferView < 0 || a_->bufferView >= int(m.bufferViews.size())) {
            error = fmt::format("accessor {} has no buffer view", index);
            return;
        }
        const tinygltf::BufferView& view = m.bufferViews[size_t(a_->bufferView)];
        if (view.buffer < 0 || view.buffer >= int(m.buffers.size())) {
            error = fmt::format("buffer view {} has no buffer", a_->bufferView);
            return;
        }
        const auto& data = m.buffers[size_t(view.buffer)].data;
        components_ = tinygltf::GetNumComponentsInType(uint32_t(a_->type));
        componentSize_ = tinygltf::GetComponentSizeInBytes(uint32_t(a_->componentType));
        if (components_ <= 0 || componentSize_ <= 0) {
            error = fmt::format("accessor {} has an unknown type", index);
            return;
        }
        stride_ = a_->ByteStride(view);
        base_ = view.byteOffset + a_->byteOffset;
        // End of the last element, counted from the start of the buffer. That element needs only
        // its own size, not a whole stride: three packed float vec3 have stride 12 and end at base
        // + 2 * 12 + 12 = base + 36. With interleaved data the gap after the last element may thus
        // lie outside the buffer.
        size_t last = base_ + (a_->count ? (a_->count - 1) * size_t(stride_) : 0) +
                      size_t(components_ * componentSize_);
        if (stride_ <= 0 || last > data.size() || base_ + size_t(stride_) * 0 > data.size()) {
            error = fmt::format("accessor {} reaches past its buffer", index);
            return;
        }
        bytes_ = data.data();
        ok_ = true;
    }
    bool ok() const { return ok_; }
    size_t count() const { return a_->count; }
    int components() const { return components_; }

    // Component c of element i, converted by the accessor's component type. The multi-byte types
    // are copied out with memcpy because the address need not be aligned for them. The index i is
    // not checked here, so callers keep it below count().
    float Get(size_t i, int c) const {
        const unsigned char* p = bytes_ + base_ + i * size_t(stride_) + size_t(c * componentSize_);
        switch (a_->componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float f;
                std::memcpy(&f, p, 4);
                return f;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return a_->normalized ? *p / 255.0f : float(*p);
            case TINYGLTF_COMPONENT_TYPE_BYTE:
                // Signed bytes reach one step further down than up: -128 / 127 is about -1.008, so
                // the result is held at -1. The 16-bit case below does the same for -32768.
                return a_->normalized
                           ? std::max(*reinterpret_cast<const int8_t*>(p) / 127.0f, -1.0f)
                           : float(*reinterpret_cast<const int8_t*>(p));
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                uint16_t v;
                std::memcpy(&v, p, 2);
                return a_->normalized ? v / 65535.0f : float(v);
            }
            case TINYGLTF_COMPONENT_TYPE_SHORT: {
                int16_t v;
                std::memcpy(&v, p, 2);
                return a_->normalized ? std::max(v / 32767.0f, -1.0f) : float(v);
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                uint32_t v;
                std::memcpy(&v, p, 4);
                return float(v);
            }
        }
        return 0;
    }
    // Missing components keep the defaults 0, 0, 0, 1, so a colour stored as RGB comes out with
    // alpha 1. Components past the fourth are left out, which is why matrices are read with Get
    // instead.
    glm::vec4 Vec(size_t i) const {
        glm::vec4 v(0, 0, 0, 1);
        for (int c = 0; c < std::min(components_, 4); ++c) v[c] = Get(i, c);
        return v;
    }

private:
    // Points into the tinygltf model, as bytes_ does, so a reader must not outlive the model it
    // was built from.
    const tinygltf::Accessor* a_ = nullptr;
    const unsigned char* bytes_ = nullptr;
    size_t base_ = 0;
    int stride_ = 0, components_ = 0, componentSize_ = 0;
    bool ok_;
};

// glTF to game axes: a mirror across x.
Vec3 Mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
// Mirroring across x keeps a turn about x and reverses turns about y and z: 90 degrees about y
// becomes -90 degrees about y. The arguments are in the order w, x, y, z.
Quat Mirror(Quat q) { return Quat(q.w, q.x, -q.y, -q.z); }
// The mirror is its own inverse, so s * m * s takes a mirrored point back, applies m and mirrors
// the result. Products survive this, since the inner pair cancels: (s a s)(s b s) = s (a b) s.
// Mirroring each local matrix therefore mirrors the whole hierarchy.
glm::mat4 Mirror(const glm::mat4& m) {
    const glm::mat4 s = glm::scale(glm::mat4(1), Vec3(-1, 1, 1));
    return s * m * s;
}

// The conversion stages, sharing the parsed file, the model being filled and the error text. Each
// returns false at its first problem and may leave out partly filled. Materials must precede
// Meshes, and Nodes must precede Skins and Clips, because these check indexes against the lists
// already in out.
struct Reader {
    const tinygltf::Model& g;
    Model& out;
    std::string& error;

    // Takes the reason by value, so a message built around the current error text is complete
    // before it replaces that text. Returning false lets a stage fail in a single return
    // statement.
    bool Fail(std::string reason) {
        error = std::move(reason);
        return false;
    }

    // Works in three passes: copy each node with its children, derive the parents from the child
    // lists, then collect the roots. Parents need a pass of their own because a child may stand
    // before or after its parent in the file.
    bool Nodes() {
        out.nodes.resize(g.nodes.size());
        for (size_t i = 0; i < g.nodes.size(); ++i) {
            const tinygltf::Node& n = g.nodes[i];
            ModelNode& node = out.nodes[i];
            // An unnamed node gets its index as a name, such as "Node3", so that FindNode can
            // still reach it.
            node.name = n.name.empty() ? fmt::format("Node{}", i) : n.name;
            node.mesh = n.mesh;
            node.skin = n.skin;
            // Only the upper bound is checked: a negative index means that the node has no mesh,
            // and the same goes for the skin below.
            if (n.mesh >= int(g.meshes.size()))
                return Fail(fmt::format("node \"{}\" names mesh {}, which does not exist",
                                        node.name, n.mesh));
            if (n.skin >= int(g.skins.size()))
                return Fail(fmt::format("node \"{}\" names skin {}, which does not exist",
                                        node.name, n.skin));
            if (n.matrix.size() == 16) {
                // glTF and glm both store matrices by columns, so the 16 numbers go over in order.
                // The mirrored matrix is then split into translation, rotation and scale, the only
                // parts a node keeps; skew and perspective are dropped.
                glm::mat4 m = Mirror(
                    glm::make_mat4(std::vector<float>(n.matrix.begin(), n.matrix.end()).data()));
                Vec3 skew;
                glm::vec4 perspective;
                glm::decompose(m, node.scale, node.rotation, node.translation, skew, perspective);
            } else {
                if (n.translation.size() == 3)
                    node.translation =
                        Mirror(Vec3(n.translation[0], n.translation[1], n.translation[2]));
                // glTF stores a rotation as x, y, z, w while this constructor takes w first, hence
                // index 3 in front.
                if (n.rotation.size() == 4)
                    node.rotation = Mirror(Quat(float(n.rotation[3]), float(n.rotation[0]),
                                                float(n.rotation[1]), float(n.rotation[2])));
                // Scale needs no mirroring: the two sign flips along x cancel, so s * scale * s is
                // the same scale.
                if (n.scale.size() == 3) node.scale = Vec3(n.scale[0], n.scale[1], n.scale[2]);
            }
            for (int c : n.children) {
                if (c < 0 || c >= int(g.nodes.size()))
                    return Fail(fmt::format("node \"{}\" has a child {} that does not exist",
                                            node.name, c));
                node.children.push_back(c);
            }
        }
        for (size_t i = 0; i < out.nodes.size(); ++i)
            for (int c : out.nodes[i].children) {
                // A parent that is already set means the node was listed as a child before, even
                // if by the same parent. It is refused, since a node has room for just one parent.
                if (out.nodes[size_t(c)].parent >= 0)
                    return Fail(
                        fmt::format("node \"{}\" has two parents", out.nodes[size_t(c)].name));
                out.nodes[size_t(c)].parent = int(i);
            }
        // Without a default scene the first one is used. If the chosen scene does not exist, as in
        // a file without scenes, the nodes that have no parent become the roots.
        int scene = g.defaultScene >= 0 ? g.defaultScene : 0;
        if (scene < int(g.scenes.size())) {
            // Root indexes outside the node list are skipped here, whereas a bad child index fails
            // the load.
            for (int r : g.scenes[size_t(scene)].nodes)
                if (r >= 0 && r < int(out.nodes.size())) out.roots.push_back(r);
        } else {
            for (size_t i = 0; i < out.nodes.size(); ++i)
                if (out.nodes[i].parent < 0) out.roots.push_back(int(i));
        }
        return true;
    }

    // Images come first, because a material refers to its picture by index. Every image is
    // converted or the load fails, so positions in out.images match those in the file.
    bool Materials() {
        for (const tinygltf::Image& img : g.images) {
            if (img.width <= 0 || img.height <= 0 || img.image.empty())
                return Fail(fmt::format("image \"{}\" could not be decoded", img.name));
            Pixels p;
            p.width = img.width;
            p.height = img.height;
            p.rgba.resize(size_t(img.width) * size_t(img.height) * 4);
            // Components per pixel in the decoded image; the output has four. With 3, alpha is
            // filled with 255. With 1, the single grey value is repeated for red, green and blue,
            // so grey 90 becomes 90, 90, 90, 255.
            const int comp = img.component;
            // Rows stay in the file's order (top first), which is where glTF's
            // texture coordinates (v down) expect them in a GL texture.
            for (size_t k = 0; k < size_t(img.width) * size_t(img.height); ++k)
                for (int c = 0; c < 4; ++c)
                    p.rgba[k * 4 + size_t(c)] = c < comp
                                                    ? img.image[k * size_t(comp) + size_t(c)]
                                                    : (c == 3 ? 255 : img.image[k * size_t(comp)]);
            out.images.push_back(std::move(p));
        }
        for (const tinygltf::Material& m : g.materials) {
            ModelMaterial mat;
            mat.name = m.name;
            const auto& f = m.pbrMetallicRoughness.baseColorFactor;
            if (f.size() == 4) mat.baseColour = glm::vec4(f[0], f[1], f[2], f[3]);
            // Only BLEND turns blending on; the other glTF modes, OPAQUE and MASK, both leave it
            // off.
            mat.blend = m.alphaMode == "BLEND";
            int tex = m.pbrMetallicRoughness.baseColorTexture.index;
            // A material names a texture and the texture names an image, so both steps are checked
            // before the image index is stored. A negative texture index means the material has no
            // picture and leaves mat.image as it was.
            if (tex >= 0) {
                if (tex >= int(g.textures.size()) || g.textures[size_t(tex)].source < 0 ||
                    g.textures[size_t(tex)].source >= int(out.images.size()))
                    return Fail(
                        fmt::format("material \"{}\" names a texture that does not exist", m.name));
                mat.image = g.textures[size_t(tex)].source;
            }
            out.materials.push_back(std::move(mat));
        }
        return true;
    }

    // Converts each primitive to its own vertex and index lists, then derives bounds for the whole
    // mesh. Indexes count from the start of their own primitive's vertices, not from the start of
    // the mesh.
    bool Meshes() {
        for (const tinygltf::Mesh& m : g.meshes) {
            ModelMeshData mesh;
            mesh.name = m.name;
            for (const tinygltf::Primitive& p : m.primitives) {
                // A mode of -1 is one left unset, which glTF takes to mean triangles.
                if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1)
                    return Fail(fmt::format(
                        "mesh \"{}\" has a primitive that is not a triangle list", m.name));
                // A negative material passes and is stored as it is: the primitive names none.
                if (p.material >= int(out.materials.size()))
                    return Fail(fmt::format("mesh \"{}\" names material {}, which does not exist",
                                            m.name, p.material));
                ModelPrimitive prim;
                prim.material = p.material;
                auto pos = p.attributes.find("POSITION");
                if (pos == p.attributes.end())
                    return Fail(
                        fmt::format("mesh \"{}\" has a primitive without positions", m.name));
                AccessorReader positions(g, pos->second, error);
                if (!positions.ok()) return Fail(fmt::format("mesh \"{}\": {}", m.name, error));
                // The positions decide how many vertices there are; each other attribute must have
                // exactly as many values.
                prim.vertices.resize(positions.count());
                for (size_t i = 0; i < positions.count(); ++i)
                    prim.vertices[i].position = Mirror(Vec3(positions.Vec(i)));
                // Reads one optional attribute into the vertices through apply. An absent
                // attribute counts as success and leaves the vertices' default values; an
                // unreadable one, or one of the wrong length, fails with error set. The calls
                // below are chained with &&, so the first failure skips the rest and its message
                // is kept.
                auto attribute = [&](const char* name, auto&& apply) {
                    auto it = p.attributes.find(name);
                    if (it == p.attributes.end()) return true;
                    AccessorReader r(g, it->second, error);
                    if (!r.ok()) return Fail(fmt::format("mesh \"{}\": {}", m.name, error));
                    if (r.count() != prim.vertices.size())
                        return Fail(fmt::format("mesh \"{}\": {} has {} values for {} vertices",
                                                m.name, name, r.count(), prim.vertices.size()));
                    for (size_t i = 0; i < r.count(); ++i) apply(prim.vertices[i], r, i);
                    return true;
                };
                bool ok =
                    attribute("NORMAL", [](ModelVertex& v, const AccessorReader& r,
                                           size_t i) { v.normal = Mirror(Vec3(r.Vec(i))); }) &&
                    attribute("TEXCOORD_0",
                              [](ModelVertex& v, const AccessorReader& r, size_t i) {
                                  v.u = r.Get(i, 0);
                                  v.v = r.Get(i, 1);
                              }) &&
                    attribute("COLOR_0", [](ModelVertex& v, const AccessorReader& r,
                                            size_t i) { v.colour = r.Vec(i); }) &&
                    attribute("WEIGHTS_0", [](ModelVertex& v, const AccessorReader& r,
                                              size_t i) { v.weights = r.Vec(i); }) &&
                    attribute("JOINTS_0", [&](ModelVertex& v, const AccessorReader& r, size_t i) {
                        // The limit is applied while the value is still a float, before it is
                        // narrowed to eight bits. Skins refuses more than kMaxJoints joints, so
                        // kMaxJoints - 1 is the highest index a skin can have.
                        for (int c = 0; c < 4; ++c)
                            v.joints[c] = uint8_t(std::min(r.Get(i, c), float(kMaxJoints - 1)));
                    });
                if (!ok) return false;
                // With an index list, each entry is checked against this primitive's vertices.
                // Without one, the vertices are taken in order, so six vertices give 0 to 5 and
                // form two triangles.
                if (p.indices >= 0) {
                    AccessorReader idx(g, p.indices, error);
                    if (!idx.ok()) return Fail(fmt::format("mesh \"{}\": {}", m.name, error));
                    prim.indices.resize(idx.count());
                    for (size_t i = 0; i < idx.count(); ++i) {
                        uint32_t k = uint32_t(idx.Get(i, 0));
                        if (k >= prim.vertices.size())
                            return Fail(
                                fmt::format("mesh \"{}\" has an index past its vertices", m.name));
                        prim.indices[i] = k;
                    }
                } else {
                    for (uint32_t i = 0; i < prim.vertices.size(); ++i) prim.indices.push_back(i);
                }
                // Checked before the swap below, which works on whole groups of three.
                if (prim.indices.size() % 3)
                    return Fail(fmt::format("mesh \"{}\" has a partial triangle", m.name));
                // The mirror turned every triangle over; turn them back.
                for (size_t i = 0; i + 2 < prim.indices.size(); i += 3)
                    std::swap(prim.indices[i + 1], prim.indices[i + 2]);
                mesh.primitives.push_back(std::move(prim));
            }
            // The box starts inside out, so the first vertex sets both corners. A mesh without
            // vertices leaves lo.x above hi.x and keeps its default centre and radius.
            Vec3 lo(1e30f), hi(-1e30f);
            for (const ModelPrimitive& prim : mesh.primitives)
                for (const ModelVertex& v : prim.vertices) {
                    lo = glm::min(lo, v.position);
                    hi = glm::max(hi, v.position);
                }
            if (lo.x <= hi.x) {
                mesh.centre = (lo + hi) * 0.5f;
                // Half the box's diagonal, so the sphere encloses the whole box and may be larger
                // than the tightest one. A box from (0, 0, 0) to (2, 4, 4) has diagonal 6, giving
                // radius 3 about (1, 2, 2).
                mesh.radius = glm::length(hi - lo) * 0.5f;
            }
            out.meshes.push_back(std::move(mesh));
        }
        return true;
    }

    // Copies the joint lists, marks the nodes they name as joints and reads the inverse bind
    // matrices. The order of joints is kept, because inverseBind runs parallel to it.
    bool Skins() {
        for (const tinygltf::Skin& s : g.skins) {
            ModelSkin skin;
            if (s.joints.size() > size_t(kMaxJoints))
                return Fail(fmt::format("skin \"{}\" has {} joints, more than {}", s.name,
                                        s.joints.size(), kMaxJoints));
            for (int j : s.joints) {
                if (j < 0 || j >= int(out.nodes.size()))
                    return Fail(
                        fmt::format("skin \"{}\" names a joint that does not exist", s.name));
                skin.joints.push_back(j);
                out.nodes[size_t(j)].joint = true;
            }
            // A skin without matrices keeps the identity for each joint, as glTF prescribes.
            skin.inverseBind.assign(skin.joints.size(), glm::mat4(1));
            if (s.inverseBindMatrices >= 0) {
                AccessorReader r(g, s.inverseBindMatrices, error);
                if (!r.ok()) return Fail(fmt::format("skin \"{}\": {}", s.name, error));
                // Sixteen components means 4 by 4 matrices, and there must be one for each joint,
                // or the writes below would not match the list's size.
                if (r.count() != skin.joints.size() || r.components() != 16)
                    return Fail(
                        fmt::format("skin \"{}\" has {} inverse bind matrices for {} joints",
                                    s.name, r.count(), skin.joints.size()));
                for (size_t i = 0; i < r.count(); ++i) {
                    glm::mat4 m;
                    // Both sides store columns one after another, so the components are copied
                    // straight across without a transpose.
                    for (int c = 0; c < 16; ++c) glm::value_ptr(m)[c] = r.Get(i, c);
                    // Mirrored the same way as the node matrices, so the two still cancel in the
                    // bind pose: the inverse of s * m * s is s * inverse(m) * s.
                    skin.inverseBind[i] = Mirror(m);
                }
            }
            out.skins.push_back(std::move(skin));
        }
        return true;
    }

    // Turns each animation into channels, where one channel holds the key times and values for one
    // property of one node. Values are mirrored like the nodes' own transforms, so they can stand
    // in for them directly.
    bool Clips() {
        for (const tinygltf::Animation& a : g.animations) {
            ModelClip clip;
            clip.name = a.name;
            for (const tinygltf::AnimationChannel& ch : a.channels) {
                ModelChannel c;
                if (ch.target_node < 0 || ch.target_node >= int(out.nodes.size()))
                    return Fail(
                        fmt::format("clip \"{}\" moves a node that does not exist", a.name));
                if (ch.sampler < 0 || ch.sampler >= int(a.samplers.size()))
                    return Fail(
                        fmt::format("clip \"{}\" names a sampler that does not exist", a.name));
                c.node = ch.target_node;
                if (ch.target_path == "translation")
                    c.path = ModelChannel::Path::Translation;
                else if (ch.target_path == "rotation")
                    c.path = ModelChannel::Path::Rotation;
                else if (ch.target_path == "scale")
                    c.path = ModelChannel::Path::Scale;
                else
                    continue;  // morph weights: not used
                const tinygltf::AnimationSampler& s = a.samplers[size_t(ch.sampler)];
                c.step = s.interpolation == "STEP";
                // A cubic spline is reduced to its key values: the tangents are skipped, and step
                // stays false as it does for linear keys.
                const bool cubic = s.interpolation == "CUBICSPLINE";
                // Both readers write to the same error. If both fail, the output's message
                // remains, because it is built second.
                AccessorReader in(g, s.input, error), outv(g, s.output, error);
                if (!in.ok() || !outv.ok())
                    return Fail(fmt::format("clip \"{}\": {}", a.name, error));
                // A cubic key stores three values: in-tangent, value, out-tangent. Four key times
                // therefore need 12 values, and key 2 is read from position 2 * 3 + 1 = 7.
                const size_t per = cubic ? 3 : 1;
                if (outv.count() != in.count() * per)
                    return Fail(fmt::format("clip \"{}\" has {} values for {} key times", a.name,
                                            outv.count(), in.count()));
                for (size_t i = 0; i < in.count(); ++i) {
                    c.times.push_back(in.Get(i, 0));
                    glm::vec4 v =
                        outv.Vec(i * per +
                                 (cubic ? 1 : 0));  // a cubic key's value sits between its tangents
                    // The mirror applied to raw components: x flips for a translation, y and z for
                    // a rotation, and a scale stays as it is. A rotation is kept here in the order
                    // x, y, z, w, unlike the w-first Quat constructor.
                    if (c.path == ModelChannel::Path::Translation) v.x = -v.x;
                    if (c.path == ModelChannel::Path::Rotation) v = glm::vec4(v.x, -v.y, -v.z, v.w);
                    c.values.push_back(v);
                    // The clip lasts until the latest key of any of its channels; a channel that
                    // ends earlier does not shorten it.
                    clip.duration = std::max(clip.duration, c.times.back());
                }
                clip.channels.push_back(std::move(c));
            }
            out.clips.push_back(std::move(clip));
        }
        return true;
    }
};

}  // namespace

// Read from right to left: a point is scaled first, then rotated, then moved. Another order would
// let the scale or the rotation change the translation.
glm::mat4 LocalMatrix(Vec3 t, Quat r, Vec3 s) {
    return glm::translate(glm::mat4(1), t) * glm::mat4_cast(r) * glm::scale(glm::mat4(1), s);
}

// Reads the whole file into memory and leaves the rest to Parse. Null means failure, with the
// reason in error, whether the file could not be read or could not be parsed.
std::unique_ptr<Model> Model::Load(const std::filesystem::path& file, std::string& error) {
    std::string text;
    if (!ReadFileBytes(file, text)) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    return Parse(std::vector<unsigned char>(text.begin(), text.end()), error);
}

std::unique_ptr<Model> Model::Parse(const std::vector<unsigned char>& bytes, std::string& error) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model g;
    std::string err, warn;
    // No outside files: a model's buffers and pictures live inside its .glb.
    tinygltf::FsCallbacks fs{};
    fs.FileExists = [](const std::string&, void*) { return false; };
    fs.ExpandFilePath = [](const std::string& p, void*) { return p; };
    fs.ReadWholeFile = [](std::vector<unsigned char>*, std::string* e, const std::string& p,
                          void*) {
        if (e) *e = "outside file \"" + p + "\" refused";
        return false;
    };
    fs.WriteWholeFile = [](std::string*, const std::string&, const std::vector<unsigned char>&,
                           void*) { return false; };
    loader.SetFsCallbacks(fs);
    // The loader walks the file's JSON (its "extras") by recursion: a file
    // nested too deep is refused before it starts. The JSON is the binary's
    // first chunk, its length at byte 12.
    if (bytes.size() >= 20) {
        // A binary glTF file starts with a 12-byte header, then the first chunk's length and type
        // at 4 bytes each, so its JSON starts at byte 20.
        uint32_t length = 0;
        std::memcpy(&length, bytes.data() + 12, sizeof length);
        // A stated length beyond the end is cut to what is there: a 100-byte file claiming 500
        // bytes of JSON has 80 examined.
        const std::string json(reinterpret_cast<const char*>(bytes.data()) + 20,
                               std::min<size_t>(length, bytes.size() - 20));
        // Searches for the first level past the limit, so JSON nested exactly kMaxJsonDepth deep
        // is still accepted. The place found is turned into a line and column for the message.
        if (size_t at = NestingPlace(json, kMaxJsonDepth + 1); at != std::string::npos) {
            error = fmt::format("{}: nested deeper than {} levels", LineColumn(json, at),
                                kMaxJsonDepth);
            return nullptr;
        }
    }
    // Input shorter than the 12-byte header is refused without calling the loader; err is then
    // empty and the message ends without a detail.
    if (bytes.size() < 12 ||
        !loader.LoadBinaryFromMemory(&g, &err, &warn, bytes.data(), unsigned(bytes.size()), "")) {
        error = "not a glTF binary file" + (err.empty() ? std::string() : ": " + err);
        while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
        return nullptr;
    }
    auto model = std::make_unique<Model>();
    Reader r{g, *model, error};
    // The order matters, as the later stages check against lists the earlier ones filled. On
    // failure the unfinished model is destroyed with its unique_ptr, and error already holds the
    // stage's message.
    if (!r.Nodes() || !r.Materials() || !r.Meshes() || !r.Skins() || !r.Clips()) return nullptr;
    return model;
}

// A linear search that returns the first match, or -1 if there is none. glTF names need not be
// unique, so later nodes of the same name can be reached only by index.
int Model::FindNode(std::string_view name) const {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return int(i);
    return -1;
}

// The first clip of that name, or -1; an unnamed clip keeps its empty name.
int Model::FindClip(std::string_view name) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return int(i);
    return -1;
}

// The first material of that name, or -1. The result is an index of the same kind as a primitive's
// material.
int Model::FindMaterial(std::string_view name) const {
    for (size_t i = 0; i < materials.size(); ++i)
        if (materials[i].name == name) return int(i);
    return -1;
}

// The node's matrix in model space at rest, built by walking up to the root and putting each
// parent's matrix on the left. A child at (0, 2, 0) under a parent at (1, 0, 0), both without
// rotation or scale, ends at (1, 2, 0). A negative node gives the identity.
glm::mat4 Model::RestMatrix(int node) const {
    glm::mat4 m(1);
    for (int n = node; n >= 0; n = nodes[size_t(n)].parent) {
        const ModelNode& x = nodes[size_t(n)];
        m = LocalMatrix(x.translation, x.rotation, x.scale) * m;
    }
    return m;
}

}  // namespace hs
