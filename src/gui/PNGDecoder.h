#pragma once

namespace Moxel {

class IMoxelPNGStream;
class IOSBitmap;

/// Decodes a PNG of any colour type into premultiplied pixels, top row first. False for one that is damaged or too
/// large; the bitmap's content is then of no use.
bool readPng(IMoxelPNGStream& stream, IOSBitmap& bitmap);

}  // namespace Moxel
