// The vocabulary that layouts are written in, and the only header that a layout includes.
//
// describe/kinds.h starts a node, describe/tree.h has everything that can be said of one, and describe/siblings.h
// folds a family of like nodes. All of it is evaluated by the compiler, so a mistake fails the build.
#pragma once

#include "layout_model/describe/common_colours.h"
#include "layout_model/describe/common_pictures.h"
#include "layout_model/describe/kinds.h"
#include "layout_model/describe/layout.h"
#include "layout_model/describe/siblings.h"
