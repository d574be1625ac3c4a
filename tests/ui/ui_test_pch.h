// The precompiled header of the Qt tests: the user interface's, Qt Test and Google Test.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "ui/ui_pch.h"
