/*
 * Publishes the filter's mesh as an asset property named "mesh", which is assigned through
 * SetSharedMesh.
 */
#include "platform/render/MeshFilter.h"
#include "platform/render/Mesh.h"
#include "platform/engine/PropertyTable.h"

namespace Render {

void MeshFilter::DescribeProperties(Engine::PropertyTable<MeshFilter> aTable)
{
    aTable.Asset<Mesh>("mesh", &MeshFilter::SetSharedMesh);
}

} // namespace Render
