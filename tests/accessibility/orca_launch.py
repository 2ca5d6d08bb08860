#!/usr/bin/python3
"""Starts Orca as its own command does, without its one-reader-per-user rule:
that rule would refuse to start beside the user's own reader, or a test run
beside another."""
import importlib.machinery
import sys
import types

loader = importlib.machinery.SourceFileLoader("orca_command", "/usr/bin/orca")
command = types.ModuleType(loader.name)
loader.exec_module(command)
command.otherOrcas = lambda: []
sys.exit(command.main())
