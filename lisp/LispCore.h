// Vesk Lisp: the interpreter core and its toolkit in one include, to embed or extend it.
#pragma once

#include "Builtins.h"
#include "Cell.h"
#include "Conversion.h"
#include "Embedding.h"
#include "FileText.h"
#include "Interpreter.h"
#include "LispError.h"
#include "Registry.h"
#include "Text.h"
