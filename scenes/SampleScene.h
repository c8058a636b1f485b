#pragma once
// A small scene that shows what the engine can draw: lit and unlit meshes,
// sprites of every shape, a starfield, and a canvas with text, buttons and a
// filled bar.
namespace starhop {

void BuildSampleScene();

}  // namespace starhop
