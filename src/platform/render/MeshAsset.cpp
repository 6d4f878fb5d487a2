/*
 * Turns OBJ files into flat-shaded triangle lists and caches them. Load resolves the path, looks
 * in the cache, reads the OBJ and its material file, and passes both texts to ParseObj, which
 * touches neither disk nor cache. Failures travel as an error text with a null mesh, and Load logs
 * them in one place.
 */
#include "platform/render/MeshAsset.h"

#include <tiny_obj_loader.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace Platform {
namespace {

struct Cache {
    std::map<std::string, std::shared_ptr<const MeshAsset>> meshes;  // null: failed
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

bool ReadText(const std::filesystem::path& file, std::string& text) {
    // Binary mode keeps the bytes as they are on disk, with no line-ending translation.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// The file the OBJ's "mtllib" line names, empty when there is none.
std::string MaterialLibrary(const std::string& objText) {
    std::istringstream lines(objText);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string keyword, file;
        // The first mtllib line with a name wins, and only the first word after the keyword is
        // taken.
        if (words >> keyword && keyword == "mtllib" && words >> file)
            return file;
    }
    return {};
}

// Coordinates lie flat, three per vertex, so index 2 reads elements 6 to 8. The caller must have
// checked the index.
Vector3 Position(const tinyobj::attrib_t& attrib, int index) {
    return {attrib.vertices[3 * index], attrib.vertices[3 * index + 1],
            attrib.vertices[3 * index + 2]};
}

Color FaceColor(const std::vector<tinyobj::material_t>& materials, int material) {
    // A face without a material carries a negative id, which must not reach the array.
    if (material < 0 || material >= static_cast<int>(materials.size()))
        return Color{};
    const auto& kd = materials[material].diffuse;
    return {kd[0], kd[1], kd[2], 1.0f};
}

}  // namespace

MeshParseResult ParseObj(const std::string& objText, const std::string& mtlText, std::string name) {
    tinyobj::ObjReader reader;
    tinyobj::ObjReaderConfig config;
    // Splits larger polygons, so that the loop below can step through the indices in threes with
    // one material id per triangle.
    config.triangulate = true;
    config.vertex_color = false;
    if (!reader.ParseFromString(objText, mtlText, config))
        return {nullptr, "does not parse: " + reader.Error()};
    const tinyobj::attrib_t& attrib = reader.GetAttrib();
    const int positions = static_cast<int>(attrib.vertices.size() / 3);
    auto mesh = std::make_shared<MeshAsset>();
    mesh->name = std::move(name);
    bool first = true;
    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        const auto& indices = shape.mesh.indices;
        const auto& materials = shape.mesh.material_ids;
        // Here face is the position of a triangle's first corner, not its number: 6 means triangle
        // 2, whose material is at 6 / 3.
        for (std::size_t face = 0; face + 2 < indices.size() && face / 3 < materials.size();
             face += 3) {
            Vector3 corner[3];
            for (int k = 0; k < 3; ++k) {
                int index = indices[face + k].vertex_index;
                // Checked before Position reads the array. The message adds 1 because OBJ files
                // count vertices from 1.
                if (index < 0 || index >= positions)
                    return {nullptr, "a face of '" + shape.name + "' names vertex " +
                                         std::to_string(index + 1) + " of " +
                                         std::to_string(positions)};
                corner[k] = Position(attrib, index);
            }
            // The order of the corners decides which side the normal points to.
            Vector3 normal = Mathf::Cross(corner[1] - corner[0], corner[2] - corner[0]);
            // A triangle with no area has a zero cross product, which cannot be normalized, so it
            // gets an upward normal.
            normal = Mathf::SqrMagnitude(normal) > 0 ? Mathf::Normalized(normal) : Vector3(0, 1, 0);
            Color color = FaceColor(reader.GetMaterials(), materials[face / 3]);
            for (const Vector3& point : corner) {
                mesh->vertices.push_back({point, normal, color});
                // The first point seeds both corners of the box; starting from the default zeros
                // would stretch it to the origin.
                mesh->min = first ? point : glm::min(mesh->min, point);
                mesh->max = first ? point : glm::max(mesh->max, point);
                first = false;
            }
        }
    }
    if (mesh->vertices.empty())
        return {nullptr, "has no triangles"};
    return {std::move(mesh), {}};
}

std::shared_ptr<const MeshAsset> MeshAssets::Load(std::string_view path) {
    std::filesystem::path file = Resources::Root() / std::filesystem::path(path);
    if (!file.has_extension())
        file += ".obj";
    Cache& cache = TheCache();
    // The key is built after the extension is added, so "Car" and "Car.obj" share one entry.
    const std::string key = file.string();
    // A null entry also counts as found, so a failed file is neither read nor logged again.
    if (auto found = cache.meshes.find(key); found != cache.meshes.end())
        return found->second;
    std::string objText, mtlText, error;
    if (!ReadText(file, objText)) {
        error = "cannot be read";
    } else {
        std::string library = MaterialLibrary(objText);
        // A named but unreadable material file fails the whole mesh instead of leaving it white.
        if (!library.empty() && !ReadText(file.parent_path() / library, mtlText))
            error = "names the material file " + library + ", which cannot be read";
    }
    std::shared_ptr<const MeshAsset> mesh;
    if (error.empty()) {
        MeshParseResult parsed = ParseObj(objText, mtlText, std::string(path));
        mesh = parsed.mesh;
        error = parsed.error;
    }
    if (!mesh)
        Debug::LogError("Mesh " + key + " " + error +
                        "; the renderer draws its primitive instead.");
    // Stored even when null, which is how a failure is remembered.
    cache.meshes.emplace(key, mesh);
    return mesh;
}

// Drops only the cache's own references: a mesh still held elsewhere lives on, and the next Load
// reads the file into a new one.
void MeshAssets::Clear() {
    TheCache().meshes.clear();
}

}  // namespace Platform
