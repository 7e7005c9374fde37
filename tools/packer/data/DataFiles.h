#pragma once

#include "core/Job.h"

namespace packer {

/// NAME.json becomes the enciphered res/data/NAME.jscry.
void MakeTable(Job& job);

/// Each member of the source becomes res/particle/MEMBER.plist.
void MakeParticles(Job& job);

/// Copies the text table, once every line has proved to be an entry, a comment or blank: the game's reader would
/// silently lose the entries after a malformed one.
void MakeTexts(Job& job);

}  // namespace packer
