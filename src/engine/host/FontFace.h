/*
 * Lists the faces whose values index the table of font files, so the two orders must match.
 */
#pragma once

enum class FontFace { BODY, BOLD, ITALIC, BOLD_ITALIC, DISPLAY };
